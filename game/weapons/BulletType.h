#pragma once

// The kind of bullet the bullet factory makes: which class and which collision identity. Each
// value is named after the factory's maker of that kind.
enum BulletType : int {
    BulletType_SelfBullet_Default = 0,  // the player's plain bullet
    BulletType_None = 1,                // makes no bullet
    BulletType_Bullet2Target = 2,       // the player's aimed bullet
    BulletType_CreateDartBullet = 3,
    BulletType_CreateSmallDartBullet = 4,
    BulletType_CreateLaserBullet = 5,
    BulletType_SelfMissileForDis = 6,
    BulletType_SelfCrossBullet = 7,
    BulletType_EnemyBullet_Default = 8,
    BulletType_EnemyBullet_1 = 9,
    BulletType_EnemyBulletGravity = 10,
    BulletType_EnemyBulletFalling = 11,
    BulletType_EnemyBulletBezier = 12,
    BulletType_EnemyBulletBezierLeft = 13,
    BulletType_EnemyBulletBezierRight = 14,
    BulletType_BossBulletRebound = 15,
    BulletType_EnemyGrenade = 16,
    BulletType_createHelixBullet = 17,
    BulletType_createHelixExBullet = 18,
    BulletType_EnemyBulletFallingEx = 19,
    BulletType_EnemyFireworks = 20,
    BulletType_EnemyRebounce = 21,
    BulletType_BossBulletDart = 22,
    BulletType_BezierBulletOfBoss4 = 23,
    BulletType_BossBulletGravity = 24,
    // Kinds the bosses make directly, without a maker of their own.
    BulletType_Convolution = 25,
    BulletType_BezierOfEyeBoss = 26,
    BulletType_FallOfEyeBoss = 27,
    BulletType_TelescopicLaserOfEyeBoss = 28,
    BulletType_AutoExplosionOfYizhiBoss = 29,
    BulletType_SpiralMissile = 30,
    BulletType_SpeedUpOfYizhiBoss = 31,
    BulletType_ExplosionCyclotronOfYizhiBoss = 32,
    BulletType_SpeedDownAndUniform = 33,
};

// The picture tag of a bullet; BulletFactory::getResByTag names the sprite frame. Tags outside
// 0 to 17 name no picture.
enum ResTag : int {
    ResTag_Orb31 = 0,
    ResTag_Orb31Again = 1,
    ResTag_Orb32 = 2,
    ResTag_Orb33 = 3,
    ResTag_Orb34 = 4,
    ResTag_Boss1Dart = 5,
    ResTag_Boss4BubbleBig = 6,
    ResTag_Boss4BubbleSmall = 7,
    ResTag_Boss2Skull = 8,
    ResTag_Boss3BigDart = 9,
    ResTag_Boss3SmallDart = 10,
    ResTag_Eye1 = 11,  // 11 to 15 share the eye picture
    ResTag_Eye5 = 15,
    ResTag_CardSmallDart = 16,
    ResTag_CardBigDart = 17,
};
