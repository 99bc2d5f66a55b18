/*
 * Fills a CRemoteAccessLibrary with lambdas that record their arguments in, and answer from, the
 * one live FakeVessk. They capture nothing and therefore find that object through the static
 * current(), which the constructor sets and the destructor clears. A case sets the result fields,
 * hands table() to a dialog and then reads `calls` and the recorded values. No function here sends
 * a notification by itself; the case does so with notify(), through the callback the dialog
 * registered.
 */
#pragma once

// A Vessk of the tests' own: records what the dialogs ask, answers with what the case sets, and lets the case
// send notifications as the library's thread would.

#include "KZRemoteBackup/cremoteaccesslibrary.h"

#include <cstring>
#include <string>
#include <vector>

// Keep one at a time, and alive until the dialog is gone: a second object would take over
// current(), and deleting a dialog still calls in here.
struct FakeVessk {
    // Only a non-null token. The functions ignore the handle they are given, so nothing reads from
    // this address.
    VesskHandle* handle = reinterpret_cast<VesskHandle*>(0x1000);
    // Null until vessk_set_cb is called. notify() calls it unchecked and on the caller's own
    // thread, so the dialog has to register first.
    VesskCallback cb = nullptr;
    void* context = nullptr;
    int loginResult = 0;
    int connectResult = 0;
    int setWndResult = 0;
    bool connected = true;
    std::string reason;
    int reasonCode = 0;
    std::string address, user, password;
    int port = 0;
    std::vector<VesskDay> days;
    double range = 0;
    std::string name;
    int nameResult = 0, startResult = 0;
    uint32_t cam = 0;
    // -1 means not set yet, which keeps a missing call apart from day 0 or second 0.
    int fromDay = -1, fromSecs = -1, toDay = -1, toSecs = -1;
    // Names in call order. Plain queries and setters such as get_time, set_cb and set_from leave
    // no entry, so cases can compare the whole list.
    std::vector<std::string> calls;

    static FakeVessk*& current()
    {
        static FakeVessk* f = nullptr;
        return f;
    }
    FakeVessk() { current() = this; }
    ~FakeVessk() { current() = nullptr; }
    static FakeVessk& f() { return *current(); }

    // a notification from "the library's thread"
    void notify(int type, int value) const { cb(context, type, value); }

    CRemoteAccessLibrary table()
    {
        CRemoteAccessLibrary t;
        // The texts are copied into std::string, so they may not be null; an empty password has to
        // arrive as "".
        t.vessk_set_login = [](VESSK_HANDLE, const char* a, int p, const char* u, const char* pw) {
            f().calls.push_back("set_login");
            f().address = a;
            f().port = p;
            f().user = u;
            f().password = pw;
            return f().loginResult;
        };
        t.vessk_set_cb = [](VESSK_HANDLE, VesskCallback c, void* ctx) {
            f().cb = c;
            f().context = ctx;
            return 0;
        };
        t.vessk_connected = [](VESSK_HANDLE) { return f().connected ? 1 : 0; };
        t.vessk_get_reason = [](VESSK_HANDLE, char* b, int n) {
            std::strncpy(b, f().reason.c_str(), size_t(n));
            return f().reasonCode;
        };
        t.vessk_backup_new = [](int, int) { return f().handle; };
        t.vessk_backup_delete = [](VESSK_HANDLE) { f().calls.push_back("backup_delete"); };
        t.vessk_backup_connect = [](VESSK_HANDLE) {
            f().calls.push_back("backup_connect");
            return f().connectResult;
        };
        t.vessk_backup_disconnect = [](VESSK_HANDLE) { f().calls.push_back("backup_disconnect"); };
        t.vessk_backup_esti = [](VESSK_HANDLE) {
            f().calls.push_back("esti");
            return 0;
        };
        t.vessk_backup_start = [](VESSK_HANDLE) {
            f().calls.push_back("start");
            return f().startResult;
        };
        t.vessk_backup_stop = [](VESSK_HANDLE) {
            f().calls.push_back("stop");
            return 0;
        };
        // Shares `name` with set_name: it returns the last name set, or what the case put there.
        t.vessk_backup_get_name = [](VESSK_HANDLE, char* b, int n) {
            std::strncpy(b, f().name.c_str(), size_t(n));
            return 0;
        };
        // An index past the end gives -1, which lets a caller count up until it fails: with two
        // days, 0 and 1 succeed and 2 ends the walk. The negative test comes before the cast to
        // size_t.
        t.vessk_backup_get_time = [](VESSK_HANDLE, int i, VesskDay* d) {
            if (i < 0 || size_t(i) >= f().days.size()) return -1;
            *d = f().days[size_t(i)];
            return 0;
        };
        // The four bounds are ignored; any range gets the value the case set.
        t.vessk_backup_get_range = [](VESSK_HANDLE, int, int, int, int, double* b) {
            *b = f().range;
            return 0;
        };
        t.vessk_backup_set_to = [](VESSK_HANDLE, int d, int s) {
            f().toDay = d;
            f().toSecs = s;
            return 0;
        };
        t.vessk_backup_set_from = [](VESSK_HANDLE, int d, int s) {
            f().fromDay = d;
            f().fromSecs = s;
            return 0;
        };
        t.vessk_backup_set_cam = [](VESSK_HANDLE, uint32_t m) {
            f().cam = m;
            f().calls.push_back("set_cam");
            return 0;
        };
        t.vessk_backup_set_name = [](VESSK_HANDLE, const char* p) {
            f().name = p;
            return f().nameResult;
        };
        t.vessk_setup_new = [](int) { return f().handle; };
        t.vessk_setup_delete = [](VESSK_HANDLE) { f().calls.push_back("setup_delete"); };
        t.vessk_setup_connect = [](VESSK_HANDLE) {
            f().calls.push_back("setup_connect");
            return f().connectResult;
        };
        t.vessk_setup_disconnect = [](VESSK_HANDLE) { f().calls.push_back("setup_disconnect"); };
        t.vessk_setup_set_wnd = [](VESSK_HANDLE, void*, int, int, int, int) {
            f().calls.push_back("set_wnd");
            return f().setWndResult;
        };
        return t;
    }
};
