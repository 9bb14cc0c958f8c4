// The environment's help part: the engine behind WinHelp (see win16/dos/environment.h).
#pragma once

#include <memory>

#include "win16/user/environment.h"

namespace win16::help {

class HelpEngine;

class Environment : public user::Environment {
public:
    Environment(std::unique_ptr<dos::Disk> disk, std::unique_ptr<user::Driver> driver);
    ~Environment() override;

    static Environment& current() { return static_cast<Environment&>(dos::Environment::current()); }

    HelpEngine& help() { return *help_; }

private:
    std::unique_ptr<HelpEngine> help_;
};

} // namespace win16::help
