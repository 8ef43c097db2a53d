# The menus: the main menu, its task bar and every screen over it, the result screens and the
# widgets (the revive offer, the goods information screen, the message box, the tutorial overlay,
# the reward tips). They draw with the battle's pieces so that the widgets over a battle match it;
# MenuArt holds what the screens share.
set(MENU_ART ${CMAKE_CURRENT_LIST_DIR}/MenuArt.cpp ${CMAKE_CURRENT_LIST_DIR}/../battle/BattleArt.cpp)
artgen_generator(gen_menus_widgets ${CMAKE_CURRENT_LIST_DIR}/widgets.cpp ${MENU_ART})
artgen_generator(gen_menus_animations ${CMAKE_CURRENT_LIST_DIR}/menu_animations.cpp ${MENU_ART})
artgen_generator(gen_menus_task_bar ${CMAKE_CURRENT_LIST_DIR}/task_bar.cpp ${MENU_ART})
artgen_generator(gen_menus_task_list ${CMAKE_CURRENT_LIST_DIR}/task_list.cpp ${MENU_ART})
artgen_generator(gen_menus_main_menu ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp ${MENU_ART})
artgen_generator(gen_menus_upgrade_screen ${CMAKE_CURRENT_LIST_DIR}/upgrade_screen.cpp ${MENU_ART})
artgen_generator(gen_menus_card_screens ${CMAKE_CURRENT_LIST_DIR}/card_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/card_creatures.cpp ${MENU_ART})
artgen_generator(gen_menus_level_option ${CMAKE_CURRENT_LIST_DIR}/level_option.cpp ${MENU_ART})
artgen_generator(gen_menus_result_screens ${CMAKE_CURRENT_LIST_DIR}/result_screens.cpp ${MENU_ART})
artgen_generator(gen_menus_sign_in_shop ${CMAKE_CURRENT_LIST_DIR}/sign_in_shop.cpp ${MENU_ART})
