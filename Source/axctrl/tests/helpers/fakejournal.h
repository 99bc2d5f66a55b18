#pragma once

// The journal of the tests' display libraries: one line per call or message, appended to "fake.log" in the
// library's own folder (the case's module folder), so the order across libraries shows.
constexpr const char* kFakeJournal = "fake.log";
// a file of the module folder that makes the next Create fail
constexpr const char* kFakeFailCreate = "fake-fail-create";
// the user id whose Connect and Connect2 answer 0
constexpr const char16_t* kFakeRefusedUser = u"refused";
