#pragma once
// Every test program's run, window tests and plain ones alike: a run that selects no case is a
// broken run (a renamed case or fixture left its filter behind), not a green one.

namespace selected_cases {

// Runs the cases that the command line selects, as RUN_ALL_TESTS does, after
// testing::InitGoogleTest. The run fails, naming the filter, when the filter selects no case at
// all or when one of its patterns matches no case of the program; a listing of the cases
// (--gtest_list_tests) is left alone.
int run();

}  // namespace selected_cases
