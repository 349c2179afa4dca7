# The programs look for assets/ and bundled/ beside themselves. The font, the flags and the country
# names come from packages, so they are copied into the build instead of being committed.
file(RELATIVE_PATH assetsFromBuild ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assetsFromBuild} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

find_file(REELMOOR_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(REELMOOR_COUNTRIES iso_3166-1.json PATHS /usr/share/iso-codes/json REQUIRED)
find_path(REELMOOR_FLAGS vn.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)

file(GLOB flags ${REELMOOR_FLAGS}/??.png)
file(COPY ${REELMOOR_FONT} ${REELMOOR_COUNTRIES} DESTINATION ${PROJECT_BINARY_DIR}/bundled)
file(COPY ${flags} DESTINATION ${PROJECT_BINARY_DIR}/bundled/flags FOLLOW_SYMLINK_CHAIN)
