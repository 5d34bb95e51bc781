// Builds a tree of nodes from a layout file. docs/layouts.md describes the format.
#pragma once

#include <map>
#include <string>

#include "layout/AnimationManager.h"
#include "layout/Bindings.h"

namespace lw {

/// The classes that a file may name, by the names it uses.
using LoaderLibrary = std::map<std::string, NodeLoader>;

/// Both are autoreleased, and null if the file is missing or malformed.
struct Layout {
    Node* root = nullptr;
    AnimationManager* animationManager = nullptr;
};

Layout readLayout(const std::string& file, const LoaderLibrary& loaders = {});

}  // namespace lw
