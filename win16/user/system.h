// The window system's state. (Grows with the window system.)
#pragma once

namespace win16 {
class Environment;
}

namespace win16::user {

class System {
public:
    explicit System(Environment& environment) : environment_(environment) {}

private:
    Environment& environment_;
};

} // namespace win16::user
