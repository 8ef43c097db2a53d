# Every sound of the game, one program per group.
artgen_generator(gen_sounds_ui ${CMAKE_CURRENT_LIST_DIR}/ui_sounds.cpp)
artgen_generator(gen_sounds_battle ${CMAKE_CURRENT_LIST_DIR}/battle_sounds.cpp)
artgen_generator(gen_sounds_voices ${CMAKE_CURRENT_LIST_DIR}/voices.cpp)
artgen_generator(gen_music_menu ${CMAKE_CURRENT_LIST_DIR}/menu_music.cpp)
artgen_generator(gen_music_battle ${CMAKE_CURRENT_LIST_DIR}/battle_music.cpp)
