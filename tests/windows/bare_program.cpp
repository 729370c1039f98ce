// A Windows program without a manifest, linked without any of the hardening the released programs
// have (no dynamic base, no high-entropy VA, no NX compatibility) and with a section both writable
// and executable: the program file checks must refuse it, for each of these reasons.
asm(".section .wx,\"wx\"\n"
    ".globl wx_byte\n"
    "wx_byte: .byte 0\n"
    ".text\n");
extern "C" char wx_byte[] asm("wx_byte");

// The section is kept because the program reads it.
int main() { return wx_byte[0]; }
