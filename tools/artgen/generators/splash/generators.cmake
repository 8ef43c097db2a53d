# The splash scene: background, studio logo, title, the bobbing crew, the creature animations
# and the particles.
artgen_generator(gen_splash_background ${CMAKE_CURRENT_LIST_DIR}/background.cpp)
artgen_generator(gen_splash_studio_logo ${CMAKE_CURRENT_LIST_DIR}/studio_logo.cpp)
artgen_generator(gen_splash_title ${CMAKE_CURRENT_LIST_DIR}/title.cpp)
artgen_generator(gen_splash_crew ${CMAKE_CURRENT_LIST_DIR}/crew.cpp)
artgen_generator(gen_splash_creatures ${CMAKE_CURRENT_LIST_DIR}/creatures.cpp)
artgen_generator(gen_splash_particles ${CMAKE_CURRENT_LIST_DIR}/particles.cpp)
