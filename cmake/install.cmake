# What `cmake --install` puts under the prefix: the programs, their manual pages,
# their bash completions and the README. Tests, benchmarks, fuzzers and the demo
# writer stay in the build tree.
include(GNUInstallDirs)

set(QUELLMAR_COMPLETION_DIR ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# One program's files. The completion script serves every program; bash-completion
# looks for a file named after the command, so each program gets its own copy.
function(quellmar_install_program program)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/completion/quellmar.bash
          DESTINATION ${QUELLMAR_COMPLETION_DIR} RENAME ${program})
endfunction()

quellmar_install_program(quellmar)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Where the export and comparison programs are defined does not matter, and testing is enabled
# after this file is read, so these wait until the whole top directory is done.
function(quellmar_install_late)
  quellmar_install_program(quellmar-export)
  quellmar_install_program(quellmar-diff)
  # Installs this build tree into a temporary prefix and checks what arrives
  # (the Debian package is checked by the CI script alone).
  if(QUELLMAR_TESTS)
    add_test(NAME install_tree COMMAND bash ${PROJECT_SOURCE_DIR}/.ci/run.d/install.sh
                                       --quick ${PROJECT_BINARY_DIR})
    set_tests_properties(install_tree PROPERTIES LABELS install)
  endif()
endfunction()
cmake_language(DEFER CALL quellmar_install_late)
