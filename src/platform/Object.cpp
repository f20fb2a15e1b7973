/*
 * Numbers objects from 1 upward and marks the shared lifetime dead on destruction.
 */
#include "platform/Object.h"

namespace platform {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), lifetime_(std::make_shared<Lifetime>()) {}

Object::~Object() { lifetime_->alive = false; }

}  // namespace platform
