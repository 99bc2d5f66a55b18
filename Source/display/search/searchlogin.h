#pragma once

#include <algorithm>
#include <string>

// The log-in values of Create: the recorder's kind (the connector's engine mode) and address, the user and the
// password, which the connector's start and the remote backup launch hand on.
struct SearchLogin {
    int serverType = 2;
    std::u16string address;
    int port = 0;
    std::u16string userId;
    std::u16string password;

    // the password overwritten, then emptied
    void forgetPassword()
    {
        std::fill(password.begin(), password.end(), u'\0');
        password.clear();
    }
};
