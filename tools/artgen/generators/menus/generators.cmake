# The menus: the main menu, its task bar and every screen over it, the result screens and the
# widgets (the revive offer, the goods information screen, the message box, the tutorial overlay,
# the reward tips). They draw with the battle's pieces so that the widgets over a battle match it;
# MenuArt holds what the screens share.
set(MENU_ART ${CMAKE_CURRENT_LIST_DIR}/MenuArt.cpp ${CMAKE_CURRENT_LIST_DIR}/../battle/BattleArt.cpp)
artgen_generator(gen_menus_widgets ${CMAKE_CURRENT_LIST_DIR}/widgets.cpp ${MENU_ART})
artgen_generator(gen_menus_animations ${CMAKE_CURRENT_LIST_DIR}/menu_animations.cpp ${MENU_ART})
artgen_generator(gen_menus_result_screens ${CMAKE_CURRENT_LIST_DIR}/result_screens.cpp ${MENU_ART})
