// main() for the Google Test programs that need no Qt.
#include <gtest/gtest.h>

#include "support/selected_cases.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return selected_cases::run();
}
