#pragma once

#include <climits>
#include <map>
#include <set>
#include <string>

namespace engine {

// The key-value settings store. Every set writes the whole store to
// "<writable path>/UserDefault.json" atomically before returning. A file that cannot be read is
// kept aside and the store starts empty; a value of the wrong type or out of range reads as the
// default or the nearest bound, with a warning once per key.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault* getInstance();
    // Forgets what is loaded; the next use reads the file in the (possibly new) writable path.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const {
        return getIntegerForKey(key, defaultValue, INT_MIN, INT_MAX);
    }
    // Held to lowest..highest.
    int getIntegerForKey(const std::string& key, int defaultValue, int lowest, int highest) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    const std::string& getFilePath() const { return path_; }
    // False when the file found at start could neither be read nor kept aside: saving would then
    // destroy it, so nothing is written this run.
    bool isSaving() const { return !saveBlocked_; }

private:
    struct Entry {
        enum class Kind { Bool, Int, Double, String } kind;
        std::string text;  // the value in its canonical text form
    };

    UserDefault();
    void load();
    // Moves the unusable file out of the way; says why, and where it went or that it could not.
    void keepAside(const std::string& why);
    // Reports a value the reader cannot use as it stands, once per key.
    void warnOnce(const std::string& key, const std::string& problem) const;
    void set(const std::string& key, Entry entry);
    bool save() const;
    const Entry* find(const std::string& key) const;
    // The value as the file writes it, for messages.
    static std::string shown(const Entry& entry);

    std::string path_;
    std::map<std::string, Entry> values_;
    bool saveBlocked_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
