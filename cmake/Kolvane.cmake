# What the test suite builds (scripts/test): the test programs and what they link, no program or benchmark.
add_custom_target(kol_tests)

# kol_library(<name> <folder>...): one static library from every source of the folders, tests and fuzz targets excluded.
function(kol_library nom)
  cmake_parse_arguments(K "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources)
  foreach(dossier IN LISTS K_FOLDERS)
    file(GLOB_RECURSE trouves CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/*.cpp)
    list(APPEND sources ${trouves})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/testing/")
  add_library(${nom} STATIC ${sources})
  target_include_directories(${nom} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${nom} PUBLIC ${K_DEPENDS})
  kol_pch_bibliotheque(${nom})
  kol_unity(${nom})
endfunction()

# One precompiled header for every library and one for every test program: each costs 15-25 s under the sanitizers.
# The first library (platform) and the platform's test main build them; every other target reuses them.
function(kol_pch_bibliotheque cible)
  if(TARGET kol_platform AND NOT cible STREQUAL "kol_platform")
    target_precompile_headers(${cible} REUSE_FROM kol_platform)
  else()
    target_precompile_headers(${cible} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  endif()
endfunction()
function(kol_pch_essais cible)
  if(TARGET kol_platform_testmain AND NOT cible STREQUAL "kol_platform_testmain")
    target_precompile_headers(${cible} REUSE_FROM kol_platform_testmain)
  else()
    target_precompile_headers(${cible} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
  endif()
endfunction()

# Sources compiled in batches (CMake's unity build): most of a unit's cost is the headers it reads, once per batch.
# Units whose file-local names clash with a neighbour's are listed in KOL_HORS_LOTS and compiled alone.
set(KOL_LOTS 16 CACHE STRING "Sources per unity batch (0: no batches)")
set(KOL_HORS_LOTS
  core/object/Evenements.cpp
  net/base/NetBaseCompagnons.cpp
  net/base/NetXi.cpp
  net/files/VHPath.cpp
  net/platform/ObjRegistre.cpp
  net/remote/ProxyGeneriqueServiceInvocable.cpp
  net/transport/Chiffreur.cpp
  net/base/GestionCacheNetBase_test.cpp
  net/base/NetBaseMonoFichier_test.cpp
  net/base/NetBase_test.cpp
  net/base/NetDatabaseFormatter_test.cpp
  net/base/NetXiTrans_test.cpp
  net/base/NetXi_test.cpp
  net/base/OrdresStreamBase_test.cpp
  net/base/SqueletteNetFichier_test.cpp
  net/format/Parametres_test.cpp
  net/format/Resultat_test.cpp
  net/format/Serialisable_test.cpp
  net/format/SerialisationParametres_test.cpp
  net/remote/ProxyGeneriqueServiceInvocable_test.cpp
  net/transport/CommunicationTcp_test.cpp
  server/serveur/ServeurKolvane_test.cpp
)
function(kol_unity cible)
  if(KOL_LOTS GREATER 0)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KOL_LOTS})
    # In a batch every source is an included file, so GCC takes a test fixture in an anonymous namespace for one
    # declared in a header.
    target_compile_options(${cible} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${cible} SOURCES)
  foreach(s IN LISTS sources)
    foreach(h IN LISTS KOL_HORS_LOTS)
      if(s MATCHES "/${h}$")
        set_source_files_properties(${s} TARGET_DIRECTORY ${cible} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()

# kol_tests(<name> FOLDERS <folder>... DEPENDS <lib>... [MODULES <init>...] [TESTMAIN <lib>]): one GoogleTest
# binary from the folders' *_test.cpp; the test main is core's (which runs the MODULES) unless TESTMAIN names another.
function(kol_tests nom)
  cmake_parse_arguments(K "" "TESTMAIN" "FOLDERS;DEPENDS;MODULES" ${ARGN})
  if(NOT K_TESTMAIN)
    set(K_TESTMAIN kol_testmain)
  endif()
  set(sources)
  foreach(dossier IN LISTS K_FOLDERS)
    if(dossier STREQUAL ".")
      # The library's own folder alone: its sub-folders have their own test binaries.
      file(GLOB trouves CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    else()
      file(GLOB_RECURSE trouves CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/*_test.cpp)
    endif()
    list(APPEND sources ${trouves})
  endforeach()
  if(NOT sources)
    return()
  endif()
  if(K_MODULES)
    # The unit initialisations of the libraries under test, in layer order.
    set(decl "")
    set(appels "")
    foreach(m IN LISTS K_MODULES)
      string(APPEND decl "const std::vector<TModule>& ${m}();\n")
      string(APPEND appels "  for (const TModule& x : ${m}()) r.push_back(x);\n")
    endforeach()
    set(genere ${CMAKE_CURRENT_BINARY_DIR}/${nom}_modules.cpp)
    file(CONFIGURE OUTPUT ${genere} CONTENT "#include \"core/object/Modules.h\"\nnamespace kol {\n${decl}std::vector<TModule> ModulesDuProgramme()\n{\n  std::vector<TModule> r;\n${appels}  return r;\n}\n}\n")
    list(APPEND sources ${genere})
  endif()
  add_executable(${nom} ${sources})
  # No test uses a mock yet: a program that does links GTest::gmock itself.
  target_link_libraries(${nom} PRIVATE ${K_DEPENDS} ${K_TESTMAIN} GTest::gtest)
  target_compile_definitions(${nom} PRIVATE KOL_TESTDATA="${PROJECT_SOURCE_DIR}/testdata")
  kol_pch_essais(${nom})
  kol_unity(${nom})
  add_dependencies(kol_tests ${nom})
  add_test(NAME ${nom} COMMAND ${nom} --gtest_brief=1)
  set_tests_properties(${nom} PROPERTIES TIMEOUT 600)
endfunction()
