/*
 * Turns a tree of dictionaries into XML property list text and writes it to a file. writeDict and
 * writeValue call each other for nested dictionaries, appending to one shared string, with depth
 * setting the number of leading tabs.
 */
#include "Plist.h"

#include <cstdio>
#include <fstream>

namespace artkit {
namespace {

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped again.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Six significant digits hide the noise of floats widened to double: 0.1f is written as 0.1.
std::string realText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void writeDict(const PlistDict& dict, int depth, std::string& out);

// A dictionary pointer is dereferenced unchecked, so a null one must not be stored. Its depth is
// passed on unchanged because writeDict adds its own tabs.
void writeValue(const PlistValue& value, int depth, std::string& out) {
    std::string pad(depth, '\t');
    if (auto s = std::get_if<std::string>(&value))
        out += pad + "<string>" + escaped(*s) + "</string>\n";
    else if (auto i = std::get_if<int>(&value))
        out += pad + "<integer>" + std::to_string(*i) + "</integer>\n";
    else if (auto d = std::get_if<double>(&value))
        out += pad + "<real>" + realText(*d) + "</real>\n";
    else if (auto b = std::get_if<bool>(&value))
        out += pad + (*b ? "<true/>\n" : "<false/>\n");
    else if (auto p = std::get_if<std::shared_ptr<PlistDict>>(&value))
        writeDict(**p, depth, out);
}

void writeDict(const PlistDict& dict, int depth, std::string& out) {
    std::string pad(depth, '\t');
    out += pad + "<dict>\n";
    for (const auto& [key, value] : dict.entries()) {
        out += pad + "\t<key>" + escaped(key) + "</key>\n";
        writeValue(value, depth + 1, out);
    }
    out += pad + "</dict>\n";
}

}  // namespace

PlistDict& PlistDict::set(const std::string& key, PlistValue value) {
    entries_[key] = std::move(value);
    return *this;
}

PlistDict& PlistDict::child(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end())
        if (auto p = std::get_if<std::shared_ptr<PlistDict>>(&it->second)) return **p;
    // A value of another type under this key is replaced by the new dictionary. The returned
    // reference stays good while other keys are added, because the dictionary has its own heap
    // allocation.
    auto dict = std::make_shared<PlistDict>();
    entries_[key] = dict;
    return *dict;
}

std::string plistXml(const PlistDict& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeDict(root, 0, out);
    out += "</plist>\n";
    return out;
}

bool writePlist(const PlistDict& root, const std::string& path) {
    // Binary mode keeps line ends as a single newline on Windows too.
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << plistXml(root);
    return static_cast<bool>(out);
}

}  // namespace artkit
