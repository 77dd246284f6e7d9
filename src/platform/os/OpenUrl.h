#pragma once
// Opening an address in the system browser (or mail program): the address is
// handed to `xdg-open` as one argument of a new process, never through a shell.
// Only http, https and mailto addresses are handed over.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starts a program; argv[0] is the program, found on PATH. True when started.
using UrlLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Hands `url` to the launcher as {"xdg-open", url}. Refuses, with a logged
// error, anything but an http, https or mailto address, and addresses with
// control characters. True when the address was handed over.
bool OpenUrl(const std::string& url);

// Whether OpenUrl would hand `url` over.
bool IsOpenableUrl(std::string_view url);

// Replaces the launcher (tests record the argv instead of starting a browser);
// an empty function restores the default, which spawns the program directly.
void SetUrlLauncher(UrlLauncher launcher);

}  // namespace platform
