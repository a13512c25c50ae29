# The voltage-current windows (star and delta) and the two-wattmeter power
# window of module 1, with their case classes. Included by this folder's
# CMakeLists.txt, which builds the sources into the module and the tests into
# its test program.
set(QV_MOD01_VIW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TCasoCargaEquilibrada.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCasoEst_VI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCasoTri_VI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TCasoW.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormCargaEquilibrada.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormEst_VI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormEst_VI.ui
  ${CMAKE_CURRENT_LIST_DIR}/TFormTri_VI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormTri_VI.ui
  ${CMAKE_CURRENT_LIST_DIR}/TFormW.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFormW.ui
)
set(QV_MOD01_VIW_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/CasoEst_VITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasoTri_VITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CasoWTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Est_VITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tri_VITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WTest.cpp
)
