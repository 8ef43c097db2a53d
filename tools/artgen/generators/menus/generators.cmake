# The menus' widgets: the revive offer, the goods information screen, the message box, the
# tutorial overlay, the reward tips and the goods icons they show. They draw with the battle's
# pieces so that the widgets over a battle match it.
artgen_generator(gen_menus_widgets ${CMAKE_CURRENT_LIST_DIR}/widgets.cpp ${CMAKE_CURRENT_LIST_DIR}/../battle/BattleArt.cpp)
