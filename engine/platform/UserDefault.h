#pragma once

#include <map>
#include <string>

namespace engine {

// The key-value settings store. Every set writes the whole store to
// "<writable path>/UserDefault.json" atomically before returning.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault* getInstance();
    // Forgets what is loaded; the next use reads the file in the (possibly new) writable path.
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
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

private:
    struct Entry {
        enum class Kind { Bool, Int, Double, String } kind;
        std::string text;  // the value in its canonical text form
    };

    UserDefault();
    void load();
    void set(const std::string& key, Entry entry);
    bool save() const;
    const Entry* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, Entry> values_;
};

}  // namespace engine
