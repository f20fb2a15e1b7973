# The targets the native build finds on the system, made for the browser: Bullet and SQLite
# built by scripts/build-web into VENDALOO_WEB_DEPS, GLFW and WebGL 2 from the toolchain itself,
# and only the header folders of glm, nlohmann/json and stb (the rest of /usr/include is native).
if(NOT VENDALOO_WEB_DEPS)
  message(FATAL_ERROR "the web build is made by scripts/build-web")
endif()

set(web_headers ${VENDALOO_WEB_DEPS}/include)
foreach(library nlohmann glm stb)
  file(CREATE_LINK /usr/include/${library} ${web_headers}/${library} SYMBOLIC)
endforeach()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${VENDALOO_WEB_DEPS}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
# The game reads its content from the packed /assets of the page's file system.
set(VENDALOO_ASSETS_SOURCE ${VENDALOO_ASSETS_DIR})
set(VENDALOO_ASSETS_DIR /assets)
set(BULLET_INCLUDE_DIRS ${VENDALOO_WEB_DEPS}/bullet/src)
set(BULLET_LIBRARIES ${VENDALOO_WEB_DEPS}/lib/libbullet.a)
add_library(PkgConfig::GLFW INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLFW PROPERTIES INTERFACE_LINK_OPTIONS "-sUSE_GLFW=3")
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions stay on: one failing callback is caught and logged, never the end of the game.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# File by file with the precompiled headers, like the native build: unity batches of other
# sizes than the native ones meet name clashes between files that nothing else would show.
set(CMAKE_UNITY_BUILD OFF)

set(VENDALOO_WEB_FONTS /usr/share/fonts/truetype/dejavu)

# The page: the module with its packed assets and our own index.html beside it.
function(vendaloo_web_page target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    "SHELL:--preload-file ${VENDALOO_ASSETS_SOURCE}@/assets"
    # The fonts the game reads from the system, at the same place.
    "SHELL:--preload-file ${VENDALOO_WEB_FONTS}/DejaVuSans.ttf@${VENDALOO_WEB_FONTS}/DejaVuSans.ttf"
    "SHELL:--preload-file ${VENDALOO_WEB_FONTS}/DejaVuSans-Bold.ttf@${VENDALOO_WEB_FONTS}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html)
endfunction()
