// The fixture of the engine's tests: a running engine with an empty scene, and a scratch package that the
// test fills. The baked package is its search path, for the real fonts and sounds.
#pragma once

#include <gmock/gmock.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "host/Application.h"
#include "host/Engine.h"
#include "host/Services.h"
#include "input/Input.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "services/Package.h"
#include "support/ScratchTest.h"

namespace lw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EngineTest : public ScratchTest, private Application {
protected:
    EngineTest() : mEngine({.packageRoot = mDirectory}) {
        const std::string baked = Package::findRoot("none");
        package().setSearchPaths({baked, baked + "/Published-iOS"});
        mEngine.launch(*this);
    }

    static Scene& stage() { return *director().runningScene(); }

    /// A new node on the stage.
    template <class T = Node, class... Args>
    static T* staged(Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        stage().addChild(node);
        return node;
    }

    void step(int count = 1) {
        while (count-- > 0) mEngine.step();
    }

    static void tap(Point location) {
        input().touchDown(location);
        input().touchUp(location);
    }

    /// Its left half is `left` and its right half `right`.
    void writePicture(const std::string& name, int width, int height, Color left = {},
                      Color right = {}) const {
        std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
        for (int i = 0; i < width * height; ++i) pixels[i] = i % width < width / 2 ? left : right;
        stbi_write_png((mDirectory / name).c_str(), width, height, sizeof(Color), pixels.data(), 0);
    }

    /// A sheet with the frames a1.png, a2.png and a3.png, 10, 20 and 30 points wide.
    void writeSheet() const {
        writePicture("sheet.png", 64, 16);
        std::string frames;
        for (int number = 1; number <= 3; ++number) {
            frames += formatted(
                "<key>a%d.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                "<key>width</key><integer>%d</integer><key>height</key><integer>16</integer></dict>",
                number, 10 * number);
        }
        writeFile("sheet.plist",
                  "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>" +
                      frames + "</dict></dict></plist>");
    }

    Engine mEngine;

private:
    bool applicationDidFinishLaunching() override {
        director().replaceScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { director().stopAnimation(); }
    void applicationWillEnterForeground() override { director().startAnimation(); }
};

MATCHER_P(IsNear, point, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, point) < 0.01f;
}

}  // namespace lw
