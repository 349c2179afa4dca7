find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 bullet sqlite3)
# Only its header: the game reads the mixer in while it starts (engine/audio/MixerLibrary.h).
pkg_check_modules(MIXER REQUIRED SDL2_mixer)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

# What every source file may use.
add_library(reelmoor_settings INTERFACE)
target_include_directories(reelmoor_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(reelmoor_settings INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(reelmoor_settings INTERFACE
    Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json OpenSSL::Crypto Threads::Threads)

# What only the engine may use.
add_library(reelmoor_platform_libraries INTERFACE)
target_include_directories(reelmoor_platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${MIXER_INCLUDE_DIRS})
target_link_libraries(reelmoor_platform_libraries INTERFACE
    PkgConfig::PLATFORM ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
