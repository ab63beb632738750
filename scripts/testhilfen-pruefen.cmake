# No shipped program takes test code: the check the configuration runs over
# the programs, and its counter-check.
#
#   include(testhilfen-pruefen.cmake)   defines dravo_ohne_testhilfen(<programs>)
#   cmake -DGENERATOR=<generator> [-DMAKE=<make program>] [-DCXX=<compiler>]
#         -P testhilfen-pruefen.cmake
#                                       shows on small projects of its own,
#                                       configured in a temporary folder, that
#                                       the check refuses each way of linking a
#                                       test library and passes a program that
#                                       links none; ends with 1 otherwise
#
# What counts as test code (DRAVO_TESTBIBLIOTHEKEN, regular expressions over
# a linked name): every library whose name holds "testhilfen" (the test
# helpers) or "testmain" (the main function of the window tests), GoogleTest
# and GoogleMock (the imported targets GTest::..., GMock::..., and the plain
# library names gtest, gtest_main, gmock, gmock_main), Qt's test library
# (Qt6::Test, Qt::Test) and Google Benchmark (benchmark::..., benchmark,
# benchmark_main); the libraries of the last three also as the linker takes
# them: -lgtest, -lQt6Test, -lbenchmark ..., and a path to their file
# (.../libgtest.a, .../libbenchmark.so.1.7.1, -l:libgmock.a).
set(DRAVO_TESTBIBLIOTHEKEN
    "testhilfen" "testmain"
    "^(GTest|GMock)::" "^(gtest|gtest_main|gmock|gmock_main)$"
    "^Qt[0-9]*::Test$"
    "^benchmark::" "^(benchmark|benchmark_main)$"
    "^-l(gtest|gtest_main|gmock|gmock_main|Qt[0-9]*Test|benchmark|benchmark_main)$"
    "(^|[/:])lib(gtest|gtest_main|gmock|gmock_main|Qt[0-9]*Test|benchmark|benchmark_main)\\.(a|so)(\\.[0-9]+)*$")

# The names a value of LINK_LIBRARIES or INTERFACE_LINK_LIBRARIES links, in
# <ergebnis>. The value is read as text, since a generator expression may hold
# ";" that a list would split: its items are separated by ";"; a generator
# expression ($<...:value>, nested to any depth) stands for the items of its
# value, the part after its first ":", separated by "," or ";" and unwrapped
# the same way ($<BUILD_INTERFACE:a> links a, $<LINK_ONLY:$<$<CONFIG:Debug>:a;b>>
# a and b, $<IF:c,a,b> c, a and b, $<LINK_LIBRARY:WHOLE_ARCHIVE,a>
# WHOLE_ARCHIVE and a). What comes before the ":" is a condition or a
# feature and links nothing ($<$<TARGET_EXISTS:a>:b> links only b). Names
# that are no target (a configuration's name, a feature) are passed over by
# the caller unless they name a test library.
function(dravo_gelinkte_namen text ergebnis)
  set(namen "")
  set(name "")
  set(stapel "")  # per open expression: k (before its ":") or w (its value)
  set(koepfe 0)   # open expressions before their ":"
  while(NOT text STREQUAL "")
    if(text MATCHES "^\\$<")
      set(stueck "$<")
    elseif(text MATCHES "^[^$<>:;,]+")
      set(stueck "${CMAKE_MATCH_0}")
    else()
      string(SUBSTRING "${text}" 0 1 stueck)
    endif()
    string(LENGTH "${stueck}" laenge)
    string(SUBSTRING "${text}" ${laenge} -1 text)
    list(LENGTH stapel tiefe)
    if(stueck STREQUAL "$<")
      if(NOT name STREQUAL "")
        list(APPEND namen "${name}")
      endif()
      set(name "")
      list(APPEND stapel k)
      math(EXPR koepfe "${koepfe} + 1")
    elseif(stueck STREQUAL ">" AND tiefe GREATER 0)
      if(koepfe EQUAL 0 AND NOT name STREQUAL "")
        list(APPEND namen "${name}")
      endif()
      set(name "")
      list(POP_BACK stapel art)
      if(art STREQUAL "k")
        math(EXPR koepfe "${koepfe} - 1")
      endif()
    elseif(stueck STREQUAL ":" AND tiefe GREATER 0 AND stapel MATCHES "k$")
      list(POP_BACK stapel)
      list(APPEND stapel w)
      math(EXPR koepfe "${koepfe} - 1")
    elseif(NOT koepfe EQUAL 0)
      # part of a condition or of an expression's name
    elseif(stueck STREQUAL ";" OR (stueck STREQUAL "," AND tiefe GREATER 0))
      if(NOT name STREQUAL "")
        list(APPEND namen "${name}")
      endif()
      set(name "")
    else()
      string(APPEND name "${stueck}")
    endif()
  endwhile()
  if(koepfe EQUAL 0 AND NOT name STREQUAL "")
    list(APPEND namen "${name}")
  endif()
  set(${ergebnis} "${namen}" PARENT_SCOPE)
endfunction()

# Stops the configuration when the item <name> of what the program
# <programm> links is a test library, or names one among its parts: a link
# option or flag (SHELL:-Xlinker -lgtest, LINKER:--whole-archive,<path>,
# -Wl,-lgmock) passes each of its parts, split at "," and blanks, to the
# linker. <wo> says what the item is ("Linkoption"), when a part is meant.
function(dravo_keine_testbibliothek programm name wo)
  string(REGEX REPLACE "^(SHELL:|LINKER:|-Wl,)" "" rest "${name}")
  string(REGEX REPLACE "[, \t]+" ";" rest "${rest}")
  # the parts first, so that the message names the library, not the option
  set(teile ${rest})
  list(APPEND teile "${name}")
  foreach(teil IN LISTS teile)
    foreach(muster IN LISTS DRAVO_TESTBIBLIOTHEKEN)
      if(teil MATCHES "${muster}")
        if(teil MATCHES "testhilfen")
          set(art "die Testhilfen")
        else()
          set(art "die Testbibliothek")
        endif()
        set(herkunft "")
        if(NOT teil STREQUAL name)
          set(herkunft " (${wo} ${name})")
        endif()
        message(FATAL_ERROR "Das Programm ${programm} wird ausgeliefert und bindet doch ${art} "
                            "${teil} ein${herkunft}.")
      endif()
    endforeach()
  endforeach()
endfunction()

# The programs that are shipped take nothing from the test code: a library of
# DRAVO_TESTBIBLIOTHEKEN anywhere in what one of them links (directly, through
# other libraries, behind generator expressions, under an alias, as a flag,
# as a path to its file, or in a link option of the program or of a library
# it links) stops the configuration.
function(dravo_ohne_testhilfen)
  foreach(programm IN LISTS ARGN)
    if(NOT TARGET ${programm})
      continue()
    endif()
    set(offen ${programm})
    set(gesehen "")
    while(offen)
      list(POP_FRONT offen ziel)
      if(ziel IN_LIST gesehen)
        continue()
      endif()
      list(APPEND gesehen ${ziel})
      set(namen ${ziel})
      if(TARGET ${ziel})
        get_target_property(echt ${ziel} ALIASED_TARGET)
        if(echt)
          list(APPEND namen ${echt})
        endif()
      endif()
      foreach(name IN LISTS namen)
        dravo_keine_testbibliothek(${programm} "${name}" "gelinkt als")
      endforeach()
      if(NOT TARGET ${ziel})
        continue()
      endif()
      foreach(eigenschaft LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(bibliotheken ${ziel} ${eigenschaft})
        if(bibliotheken)
          # a private library of a static one stands there as $<LINK_ONLY:name>
          dravo_gelinkte_namen("${bibliotheken}" gelinkt)
          list(APPEND offen ${gelinkt})
        endif()
      endforeach()
      # the options given to the linker (those a library passes on to what
      # links it, and the program's own)
      foreach(eigenschaft LINK_OPTIONS INTERFACE_LINK_OPTIONS)
        get_target_property(optionen ${ziel} ${eigenschaft})
        if(optionen)
          dravo_gelinkte_namen("${optionen}" einzeln)
          foreach(option IN LISTS einzeln)
            dravo_keine_testbibliothek(${programm} "${option}" "Linkoption")
          endforeach()
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()

# The counter-check (script mode only).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT GENERATOR)
    message(FATAL_ERROR "Aufruf: cmake -DGENERATOR=<Generator> [-DMAKE=<Programm>] [-DCXX=<Übersetzer>] "
                        "-P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${tmp}")
    message(FATAL_ERROR "Gegenprobe: kein temporärer Ordner.")
  endif()
  # One project; FALL chooses what its shipped program p links. Fake
  # imported targets stand for the test libraries of other packages.
  file(WRITE "${tmp}/quelle/p.cpp" "int main() { return 0; }\n")
  file(WRITE "${tmp}/quelle/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(gegenprobe LANGUAGES CXX)
include(${PRUEFUNG})
foreach(fremd GTest::gtest GTest::gtest_main GTest::gmock Qt6::Test benchmark::benchmark)
  add_library(${fremd} INTERFACE IMPORTED)
endforeach()
add_library(x_basis STATIC p.cpp)
add_library(x_kern STATIC p.cpp)
target_link_libraries(x_kern PUBLIC "$<BUILD_INTERFACE:x_basis>")
add_library(x_testhilfen STATIC p.cpp)
add_library(common_qt_testmain STATIC p.cpp)
add_library(hilfen ALIAS x_testhilfen)
add_executable(p p.cpp)
# a test program may link them all
add_executable(x_tests p.cpp)
target_link_libraries(x_tests PRIVATE x_kern x_testhilfen common_qt_testmain GTest::gtest_main Qt6::Test)
if(FALL STREQUAL "sauber")
  # a condition that names a test library links nothing; other libraries as
  # flags or paths and other link options pass
  target_link_libraries(p PRIVATE x_kern "$<BUILD_INTERFACE:x_kern>" "$<$<TARGET_EXISTS:x_testhilfen>:x_basis>"
                        -lm /usr/lib/x86_64-linux-gnu/libz.a)
  target_link_options(p PRIVATE "LINKER:--as-needed" "SHELL:-Xlinker -lpthread")
  target_link_options(x_kern INTERFACE -Wl,--gc-sections)
elseif(FALL STREQUAL "BUILD_INTERFACE")
  target_link_libraries(p PRIVATE "$<BUILD_INTERFACE:x_testhilfen>")
elseif(FALL STREQUAL "gtest")
  # privately through a library: $<LINK_ONLY:GTest::gtest>
  target_link_libraries(x_kern PRIVATE GTest::gtest)
  target_link_libraries(p PRIVATE x_kern)
elseif(FALL STREQUAL "gtest_main")
  target_link_libraries(p PRIVATE GTest::gtest_main)
elseif(FALL STREQUAL "gmock")
  # a list inside a nested expression
  target_link_libraries(p PRIVATE "$<$<CONFIG:Debug>:x_kern;GTest::gmock>")
elseif(FALL STREQUAL "qttest")
  target_link_libraries(p PRIVATE Qt6::Test)
elseif(FALL STREQUAL "testmain")
  target_link_libraries(p PRIVATE common_qt_testmain)
elseif(FALL STREQUAL "benchmark")
  target_link_libraries(x_kern INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,benchmark::benchmark>")
  target_link_libraries(p PRIVATE x_kern)
elseif(FALL STREQUAL "alias")
  target_link_libraries(p PRIVATE hilfen)
elseif(FALL STREQUAL "gtest_name")
  target_link_libraries(p PRIVATE gtest)
elseif(FALL STREQUAL "l_gtest")
  target_link_libraries(p PRIVATE -lgtest)
elseif(FALL STREQUAL "l_gmock")
  target_link_libraries(x_kern INTERFACE -lgmock)
  target_link_libraries(p PRIVATE x_kern)
elseif(FALL STREQUAL "l_benchmark")
  target_link_libraries(p PRIVATE "$<$<CONFIG:Release>:-lbenchmark>")
elseif(FALL STREQUAL "pfad")
  target_link_libraries(p PRIVATE /usr/lib/x86_64-linux-gnu/libgtest_main.a)
elseif(FALL STREQUAL "pfad_so")
  # privately through a library
  target_link_libraries(x_kern PRIVATE /usr/lib/x86_64-linux-gnu/libbenchmark.so.1.7.1)
  target_link_libraries(p PRIVATE x_kern)
elseif(FALL STREQUAL "option")
  target_link_options(p PRIVATE "LINKER:--whole-archive,/usr/lib/libgmock.a")
elseif(FALL STREQUAL "option_shell")
  target_link_options(p PRIVATE "SHELL:-Xlinker -lbenchmark_main")
elseif(FALL STREQUAL "option_bibliothek")
  # a library passes it on to what links it
  target_link_options(x_basis INTERFACE -Wl,-lgtest)
  target_link_libraries(p PRIVATE x_kern)
elseif(FALL STREQUAL "flag")
  target_link_libraries(p PRIVATE -Wl,-l:libgmock_main.a)
endif()
dravo_ohne_testhilfen(p)
]=])
  set(argumente -G "${GENERATOR}" -DPRUEFUNG=${CMAKE_CURRENT_LIST_FILE})
  if(MAKE)
    list(APPEND argumente -DCMAKE_MAKE_PROGRAM=${MAKE})
  endif()
  if(CXX)
    list(APPEND argumente -DCMAKE_CXX_COMPILER=${CXX})
  endif()
  set(ein "Das Programm p wird ausgeliefert und bindet doch")
  set(faelle
      "sauber|"
      "BUILD_INTERFACE|${ein} die Testhilfen x_testhilfen ein."
      "gtest|${ein} die Testbibliothek GTest::gtest ein."
      "gtest_main|${ein} die Testbibliothek GTest::gtest_main ein."
      "gmock|${ein} die Testbibliothek GTest::gmock ein."
      "qttest|${ein} die Testbibliothek Qt6::Test ein."
      "testmain|${ein} die Testbibliothek common_qt_testmain ein."
      "benchmark|${ein} die Testbibliothek benchmark::benchmark ein."
      "alias|${ein} die Testhilfen x_testhilfen ein."
      "gtest_name|${ein} die Testbibliothek gtest ein."
      "l_gtest|${ein} die Testbibliothek -lgtest ein."
      "l_gmock|${ein} die Testbibliothek -lgmock ein."
      "l_benchmark|${ein} die Testbibliothek -lbenchmark ein."
      "pfad|${ein} die Testbibliothek /usr/lib/x86_64-linux-gnu/libgtest_main.a ein."
      "pfad_so|${ein} die Testbibliothek /usr/lib/x86_64-linux-gnu/libbenchmark.so.1.7.1 ein."
      "option|${ein} die Testbibliothek /usr/lib/libgmock.a ein (Linkoption LINKER:--whole-archive,/usr/lib/libgmock.a)."
      "option_shell|${ein} die Testbibliothek -lbenchmark_main ein (Linkoption SHELL:-Xlinker -lbenchmark_main)."
      "option_bibliothek|${ein} die Testbibliothek -lgtest ein (Linkoption -Wl,-lgtest)."
      "flag|${ein} die Testbibliothek -l:libgmock_main.a ein (gelinkt als -Wl,-l:libgmock_main.a).")
  set(fehler "")
  foreach(fall IN LISTS faelle)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${fall}")
    set(name "${CMAKE_MATCH_1}")
    set(erwartet "${CMAKE_MATCH_2}")
    execute_process(COMMAND ${CMAKE_COMMAND} -S "${tmp}/quelle" -B "${tmp}/bau" ${argumente} -DFALL=${name}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
    # CMake breaks a long message into lines
    string(REGEX REPLACE "[ \t\r\n]+" " " flach "${aus}")
    if(erwartet STREQUAL "")
      if(NOT rc EQUAL 0)
        string(APPEND fehler "Gegenprobe ${name}: ein Programm ohne Testbibliothek wurde abgewiesen:\n${aus}\n")
      endif()
    elseif(rc EQUAL 0)
      string(APPEND fehler "Gegenprobe ${name}: die Testbibliothek wurde nicht gefunden.\n")
    else()
      string(FIND "${flach}" "${erwartet}" stelle)
      if(stelle EQUAL -1)
        string(APPEND fehler "Gegenprobe ${name}: die Meldung \"${erwartet}\" fehlt:\n${aus}\n")
      endif()
    endif()
  endforeach()
  file(REMOVE_RECURSE "${tmp}")
  if(NOT fehler STREQUAL "")
    message(FATAL_ERROR "${fehler}")
  endif()
  message(STATUS "Gegenprobe bestanden.")
endif()
