#pragma once

#include <memory>

namespace Engine {

// Base of everything a Ref can point at (objects and components). The token lives exactly as long as
// the instance; refs hold it weakly, so a ref to a destroyed instance reads as empty instead of dangling.
class Trackable {
public:
    Trackable() : token_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    const std::shared_ptr<char>& LifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

}  // namespace Engine
