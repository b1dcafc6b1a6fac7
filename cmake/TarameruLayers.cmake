# Layers whose includes point one way, enforced by the build.
#
# tarameru_add_layer(<target> <folder> [SOURCES files...] [DEPENDS targets...]
#                    [PRIVATE_DEPENDS targets...])
#
# Builds src/<folder> (for example core/astro) as the static library <target>. Its public include
# path is a folder of its own under the build tree that holds one symbolic link, <folder> →
# src/<folder>, so that the layer's headers are included as "core/astro/Moon.h". A target sees
# only the headers of its own layer and of the layers it depends on: an include of a layer above
# it (or beside it) finds no file and fails to compile.
function(tarameru_add_layer target folder)
  cmake_parse_arguments(L "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${target} STATIC ${L_SOURCES})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${L_DEPENDS} PRIVATE ${L_PRIVATE_DEPENDS})
endfunction()
