#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/NodeSearch.h"
#include "game/config/AssetManifest.h"

namespace engine {
namespace ui {
class Widget;
}
}  // namespace engine

// The click sounds of the common button behaviour, by the number the screens are described with.
enum class ButtonSound { None = 0, Close = 1, Back = 2, Start = 3, Menu = 4, GameStart = 5 };

// What every menu screen shares: it comes up once under its class name, builds itself from its
// layout on entering, wires its buttons by tag to one handler, hears its screen messages until it
// leaves, and is listed among the screens shown.
//
//   class ShopBuyLayer : public MenuScreen {
//   public:
//       static constexpr const char* kName = "ShopBuyLayer";
//       static void showLayout(engine::Node* parent, int tag) { showOn<ShopBuyLayer>(parent, tag, 500); }
//   protected:
//       void onEnter() override;   // MenuScreen::onEnter, then loadLayout(...), setEventForNode(...)
//       void callFuncButtonEvent(engine::ui::Widget* sender, int tag) override;
//       void onMessageEvent(int code) override;
//   };
class MenuScreen : public engine::Layer {
public:
    // Adds a new T to the parent under T::kName, with the tag as node tag and the z-order, unless
    // the parent has a child of that name already. Returns the screen, or null when there was
    // one or no parent.
    template <class T>
    static T* showOn(engine::Node* parent, int tag, int z) {
        if (!parent || parent->getChildByName(T::kName)) return nullptr;
        T* screen = engine::createAndInit<T>();
        if (!screen) return nullptr;
        screen->setName(T::kName);
        screen->setTag(tag);
        parent->addChild(screen, z);
        return screen;
    }

    void onEnter() override;
    void onExit() override;

    engine::Node* getRoot() const { return root_; }

    // Acts on a button by its tag.
    virtual void callFuncButtonEvent(engine::ui::Widget* sender, int tag);
    // A code of an observed screen message.
    virtual void onMessageEvent(int code);

protected:
    // Loads the layout and adds it as this screen's root; null (logged) when it cannot be read.
    engine::Node* loadLayout(const assets::Layout& layout);
    // The node of that name under the root; null, with a warning naming the layout, if absent.
    template <class T = engine::Node>
    T* node(const assets::LayoutNode& name) const {
        return dynamic_cast<T*>(findOrWarn(name.name(), name.owner()));
    }
    template <class T = engine::Node>
    T* node(const assets::LayoutNode& pattern, int index) const {
        return dynamic_cast<T*>(findOrWarn(pattern.at(index), pattern.owner()));
    }
    // Gives the button its tag and the common behaviour with that click sound, calling
    // callFuncButtonEvent on release. Returns the button, or null when the layout lacks it.
    engine::ui::Widget* setEventForNode(engine::ui::Widget* button, int tag, ButtonSound sound);
    engine::ui::Widget* setEventForNode(const assets::LayoutNode& button, int tag, ButtonSound sound);
    // Hears the screen message (an EProtocolID code) until this screen leaves the scene.
    void observe(const std::string& message);

    engine::Node* root_ = nullptr;

private:
    engine::Node* findOrWarn(const std::string& name, const assets::Entry* layout) const;
    bool recorded_ = false;
};

// The file of a click sound; empty for none.
std::string buttonSoundFile(ButtonSound sound);
