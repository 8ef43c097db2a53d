// A layout file (".csb" under "ccsRes/") built into its node tree, and a node looked up in it.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzing();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Node* root = engine::ui::LayoutLoader::loadFromString(text, "fuzz.csb")) {
        root->retain();
        engine::ui::findNodeByName(root, "ButtonClose");
        root->release();
    }
    drainRecords();
    return 0;
}
