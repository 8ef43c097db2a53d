/*
 * Turns the text of an XML property list into a tree of Value objects. parsePlistDictionary lets
 * tinyxml2 parse the text, finds the root dictionary and hands it to parseDict. parseDict calls
 * parseElement for the values, and parseElement calls parseDict again for a nested dictionary, so
 * the two recurse together and pass one depth count along. The result holds its own copies of the
 * strings, since the XML document is gone when the call returns.
 */
#include "engine/platform/Plist.h"

#include <tinyxml2.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Types.h"

namespace engine {
namespace {

Value parseElement(const tinyxml2::XMLElement* e, int depth);

ValueMap parseDict(const tinyxml2::XMLElement* dict, int depth) {
    ValueMap map;
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) continue;
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        if (!v) break;
        // An empty key element is stored under "", and when a key occurs twice the later value
        // replaces the earlier one.
        map[k->GetText() ? k->GetText() : ""] = parseElement(v, depth + 1);
        // Steps over the value just used, so that the loop goes on with the element after it and
        // does not take the value for a key.
        k = v;
    }
    return map;
}

Value parseElement(const tinyxml2::XMLElement* e, int depth) {
    // The root's own values are at depth 1. An element below level 64 becomes a Null value, while
    // its shallower neighbours are still read.
    if (depth > 64) return Value();  // nothing we ship nests this deep
    const char* name = e->Name();
    const char* text = e->GetText() ? e->GetText() : "";
    if (!std::strcmp(name, "dict")) return Value(parseDict(e, depth));
    if (!std::strcmp(name, "array")) {
        ValueVector v;
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            v.push_back(parseElement(c, depth + 1));
        return Value(std::move(v));
    }
    if (!std::strcmp(name, "string") || !std::strcmp(name, "data") || !std::strcmp(name, "date"))
        return Value(std::string(text));
    if (!std::strcmp(name, "integer")) return Value(saturatedIntFromText(text));
    if (!std::strcmp(name, "real")) return Value(std::strtod(text, nullptr));
    if (!std::strcmp(name, "true")) return Value(true);
    if (!std::strcmp(name, "false")) return Value(false);
    return Value();
}

}  // namespace

ValueMap parsePlistDictionary(const char* data, std::size_t size, const char* nameForLog) {
    tinyxml2::XMLDocument doc;
    if (size == 0 || doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        logWarning("plist: cannot parse %s", nameForLog);
        return {};
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional: a document whose root element is the dictionary itself is
    // read as well.
    if (root && !std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), "dict") != 0) {
        logWarning("plist: %s has no root dictionary", nameForLog);
        return {};
    }
    return parseDict(root, 0);
}

}  // namespace engine
