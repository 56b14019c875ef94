# add_layer(NAME BELOW): the static library kukivo_NAME, from every source under src/NAME. It links only the layer below.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(kukivo_${name} STATIC ${sources})
    target_include_directories(kukivo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARGC GREATER 1)
        target_link_libraries(kukivo_${name} PUBLIC kukivo_${ARGV1})
    endif()
endfunction()
