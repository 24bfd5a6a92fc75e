// Error reports in tests: every report is recorded instead of shown, and a
// test that leaves a report unread fails.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Hands over the reports made since the last call and forgets them.
std::vector<std::string> TakeReports();

}  // namespace testsupport
