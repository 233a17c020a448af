# Programs find their assets in data/ beside bin/. The folders are links, so an edited asset needs no build.
set(DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${DATA_DIR}/packaged/Fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${DATA_DIR}/shared SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/samples ${DATA_DIR}/samples SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${DATA_DIR}/tests SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/crushing_game/Assets ${DATA_DIR}/crushing_game SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/ball_game/Assets ${DATA_DIR}/ball_game SYMBOLIC)

foreach(weight Medium Bold)
    find_file(FONT_${weight} Quicksand-${weight}.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
    configure_file(${FONT_${weight}} ${DATA_DIR}/packaged/Fonts/Quicksand-${weight}.ttf COPYONLY)
endforeach()
