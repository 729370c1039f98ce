#include "support/selected_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace selected_cases {
namespace {

// Google Test's own pattern language: `*` any text, `?` one character.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (matches(pattern.substr(1), name.substr(skip))) return true;
        }
        return false;
    }
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matches(pattern.substr(1), name.substr(1));
}

// The patterns that select cases: those before the first '-', which begins the exclusions.
std::vector<std::string> selectingPatterns(const std::string& filter) {
    std::vector<std::string> patterns;
    const std::string selecting = filter.substr(0, filter.find('-'));
    std::size_t begin = 0;
    while (begin <= selecting.size()) {
        const std::size_t end = std::min(selecting.find(':', begin), selecting.size());
        if (end > begin) patterns.push_back(selecting.substr(begin, end - begin));
        begin = end + 1;
    }
    return patterns;
}

std::vector<std::string> caseNames(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int suite = 0; suite < program.total_test_suite_count(); ++suite) {
        const testing::TestSuite* cases = program.GetTestSuite(suite);
        for (int n = 0; n < cases->total_test_count(); ++n) {
            names.push_back(std::string(cases->name()) + "." + cases->GetTestInfo(n)->name());
        }
    }
    return names;
}

}  // namespace

int run() {
    const int result = RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(list_tests)) return result;

    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    bool empty = false;
    if (program.test_to_run_count() == 0) {
        std::cerr << "The filter --gtest_filter=" << filter << " selects no case of this program\n";
        empty = true;
    }
    const std::vector<std::string> names = caseNames(program);
    for (const std::string& pattern : selectingPatterns(filter)) {
        bool found = false;
        for (const std::string& name : names) found = found || matches(pattern, name);
        if (!found) {
            std::cerr << "The pattern " << pattern << " of --gtest_filter=" << filter
                      << " matches no case of this program\n";
            empty = true;
        }
    }
    if (empty) {
        std::cerr << "A run that selects nothing fails: was a case or fixture renamed and its run "
                     "left behind?\n";
        return 1;
    }
    return result;
}

}  // namespace selected_cases
