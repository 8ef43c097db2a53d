# The loading screen: the halo behind the role, the caption, the progress bar with its cursor and
# the sparks that trail the cursor.
artgen_generator(gen_loading_screen ${CMAKE_CURRENT_LIST_DIR}/loading_screen.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../battle/BattleArt.cpp)
