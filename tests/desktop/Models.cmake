# SPDX-License-Identifier: MIT
# One model per program, on Qt's core and GUI modules alone, so that the headless tests
# and the sanitized soak link it as well as the end-to-end suites: where its controls
# stand, read from the program's own Form1.json, what it shows at one moment, and the
# rules that must hold for it.
set(models_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(test_models STATIC ${models_dir}/StoredLayout.cpp ${models_dir}/TipCardModel.cpp
    ${models_dir}/StickGameModel.cpp ${models_dir}/ShapeCycleModel.cpp ${models_dir}/ClickSwapModel.cpp)
target_include_directories(test_models PUBLIC ${models_dir})
target_link_libraries(test_models PUBLIC Qt6::Gui)
target_compile_definitions(test_models PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")
