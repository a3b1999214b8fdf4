#pragma once

#include <optional>
#include <string>
#include <vector>

namespace frontend {

// Programs started directly (posix_spawnp, never through a shell), each argument passed as
// it is.
class ChildProcess {
public:
    // Runs `argv` to its end with its output discarded; the exit status, or nothing when it
    // could not be started or was killed.
    static std::optional<int> Run(const std::vector<std::string>& argv);
    // Starts `argv` in a session of its own and returns its process id (0 when it could not
    // be started). The caller collects it with Reap.
    static int Start(const std::vector<std::string>& argv);
    // True once `pid` has ended (its status is collected).
    static bool Reap(int pid);

    ChildProcess() = delete;
};

}  // namespace frontend
