# A cross build runs its build tools on the host: the same tree, built natively, gives them.
include(ExternalProject)
set(KNOBEL_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host)
ExternalProject_Add(knobel_host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${KNOBEL_HOST_TOOLS_DIR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKNOBEL_WERROR=${KNOBEL_WERROR}
  # Configured again first: a tool new since the tree was made is otherwise no target of it yet.
  BUILD_COMMAND ${CMAKE_COMMAND} <BINARY_DIR>
  COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target make-font-table make-text-table knobel-render-icon
  BUILD_BYPRODUCTS ${KNOBEL_HOST_TOOLS_DIR}/services/make-font-table
                   ${KNOBEL_HOST_TOOLS_DIR}/services/make-text-table
                   ${KNOBEL_HOST_TOOLS_DIR}/packaging/knobel-render-icon
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
