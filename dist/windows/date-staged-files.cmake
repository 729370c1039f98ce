# Run by CPack after it has installed the release's files into its staging folder and before it
# packs them: every file and folder dated at SOURCE_DATE_EPOCH, the release's commit time, since
# the installer keeps each file's time and the archive each entry's.
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d
                        @$ENV{SOURCE_DATE_EPOCH} {} + COMMAND_ERROR_IS_FATAL ANY)
