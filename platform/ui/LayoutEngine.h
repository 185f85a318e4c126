#pragma once

namespace Engine {
class Object;
}

namespace UI {

// The layout step: size fitters and layout groups under a root, widths for the whole tree first, then
// heights. And the sizes layout reads from an object: its LayoutElement's where set, else the largest its
// content reports (a layout group, a label's text, an image's sprite), else 0.
class LayoutEngine {
public:
    static void Run(Engine::Object& root);

    static float MinSize(Engine::Object& o, int axis);
    static float PreferredSize(Engine::Object& o, int axis);
    static float FlexibleSize(Engine::Object& o, int axis);

private:
    static void RunAxis(Engine::Object& o, int axis);
};

}  // namespace UI
