#pragma once

// Tells that Glosk runs, while it lives: on Windows a named mutex, which the setup and the
// uninstaller look for before they change any of the program's files (installer.nsi names it
// too). Elsewhere nothing.
class RunningMark
{
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    // The mutex's handle, on Windows.
    [[maybe_unused]] void *m_handle = nullptr;
};
