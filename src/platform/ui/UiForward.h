#pragma once
// The scene types a UI component refers to, declared ahead, for headers of components that only
// hold Refs to their widgets (a shop cell, a tab button) and leave the full types to their .cpp.
namespace platform {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace platform
