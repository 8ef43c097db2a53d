/*
 * Wraps an armature in a player bullet that flies by an action instead of by body velocity. create
 * loads the figure and takes the unit's size from it, and that size then shapes the body and
 * places the breath. onEnter starts the climb and the breath together, and the end of the climb
 * kills the dragon.
 */
#include "game/effects/FireDragon.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "game/app/AppAssets.h"
#include "game/app/NewAudio.h"
#include "game/battle/ContactMasks.h"
#include "game/effects/Flaming.h"
#include "game/effects/SkillSheets.h"

using namespace engine;

FireDragon* FireDragon::create(int type) {
    // This has to come first: it turns away a type it cannot load, and the next line uses the
    // result of dragonArmature without a null check.
    if (!skillsheets::loadDragon(type)) return nullptr;
    Armature* figure = Armature::create(skillsheets::dragonArmature(type)->armatureName());
    if (!figure) return nullptr;
    FireDragon* dragon = createEmptyBullet<FireDragon>([type, figure](FireDragon* unit) {
        unit->type_ = type;
        // The body is a box of the figure's size.
        const Size size = figure->getContentSize();
        unit->setContentSize(size);
        figure->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        unit->addChild(figure);
        // Every dragon's flight is its animation 0.
        figure->getAnimation()->playWithIndex(0);
    });
    if (!dragon) return nullptr;
    dragon->setHurts(kDefaultHurts);
    dragon->setInvincible(1);
    dragon->setInvincibleAtEdge(1);
    dragon->setBelongTo(UnitId_YellowWeapon);
    return dragon;
}

void FireDragon::initBody() {
    PhysicsBody* body = PhysicsBody::createBox(getContentSize());
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    setPhysicsBody(body);
    contactmasks::applyMasks(body, contactmasks::kPlayerBulletMasks);
}

void FireDragon::onEnter() {
    Bullet::onEnter();
    NewAudio::getInstance()->playEffect(appassets::kDragonSound.name());
    const float top = Director::getInstance()->getWinSize().height + kClimbAboveTop;
    // The climb takes six seconds from whatever height it starts, so a dragon released higher up
    // flies slower. The x is read once here, which keeps the path vertical.
    runAction(Sequence::create(EaseSineIn::create(MoveTo::create(kClimbTime, Vec2(getPositionX(), top))),
                               CallFunc::create([this] { DeathForce(); })));
    breathe();
}

void FireDragon::breathe() {
    // The breath copies the dragon's damage now, so a setHurts after the dragon has entered does
    // not reach it. As a child placed at the top middle of the box, it rises with the dragon.
    Flaming* breath = Flaming::create(type_, getHurts(), kClimbTime);
    if (!breath) return;
    const Size& size = getContentSize();
    breath->setPosition(Vec2(size.width * 0.5f, size.height));
    addChild(breath);
}
