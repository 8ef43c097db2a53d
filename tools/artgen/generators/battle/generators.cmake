# The battle: bullets, planes, enemies, bosses, drops, ground, clouds, effects, the HUD's and the
# pause menu's pictures. BattleArt holds the drawing pieces they share.
set(BATTLE_ART ${CMAKE_CURRENT_LIST_DIR}/BattleArt.cpp)
artgen_generator(gen_battle_bullets ${CMAKE_CURRENT_LIST_DIR}/bullets.cpp ${BATTLE_ART})
artgen_generator(gen_battle_player_planes ${CMAKE_CURRENT_LIST_DIR}/player_planes.cpp ${BATTLE_ART} ${CMAKE_CURRENT_LIST_DIR}/PlaneKit.cpp)
artgen_generator(gen_battle_drops ${CMAKE_CURRENT_LIST_DIR}/drops.cpp ${BATTLE_ART})
artgen_generator(gen_battle_ground ${CMAKE_CURRENT_LIST_DIR}/ground.cpp ${BATTLE_ART})
artgen_generator(gen_battle_enemy_planes ${CMAKE_CURRENT_LIST_DIR}/enemy_planes.cpp ${BATTLE_ART} ${CMAKE_CURRENT_LIST_DIR}/PlaneKit.cpp)
artgen_generator(gen_battle_effects ${CMAKE_CURRENT_LIST_DIR}/effects.cpp ${BATTLE_ART})
artgen_generator(gen_battle_hud ${CMAKE_CURRENT_LIST_DIR}/hud.cpp ${BATTLE_ART})
artgen_generator(gen_battle_enemy_armatures ${CMAKE_CURRENT_LIST_DIR}/enemy_armatures.cpp ${BATTLE_ART} ${CMAKE_CURRENT_LIST_DIR}/PlaneKit.cpp ${CMAKE_CURRENT_LIST_DIR}/RigKit.cpp)
artgen_generator(gen_battle_boss_armatures ${CMAKE_CURRENT_LIST_DIR}/boss_armatures.cpp ${BATTLE_ART} ${CMAKE_CURRENT_LIST_DIR}/PlaneKit.cpp ${CMAKE_CURRENT_LIST_DIR}/RigKit.cpp)
artgen_generator(gen_battle_overlays ${CMAKE_CURRENT_LIST_DIR}/overlays.cpp ${BATTLE_ART})
artgen_generator(gen_battle_pause_menu ${CMAKE_CURRENT_LIST_DIR}/pause_menu.cpp ${BATTLE_ART})
