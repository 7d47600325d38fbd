# Score entry: the dialogs alone, the recording, and a whole evening through the real windows.
foreach(t tst_formunscore tst_selectnom tst_okbtn tst_soiree)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp)
        quorvel_add_test(NAME ${t} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}.cpp
            ${CMAKE_CURRENT_LIST_DIR}/montage.h LIBS quorvel_windows)
    endif()
endforeach()
