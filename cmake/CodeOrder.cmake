# Lays out the code a check runs at the start of the shared library's code.
#
# Input: cmake/code_order.txt (written by scripts/order_code): the functions a
# check of ordinary text runs, by symbol name, under the headers [common]
# (both languages), [french] and [english]; KRZ_PACKED_RELOCATIONS.
#
# Generated at configure time: ${CMAKE_BINARY_DIR}/code_order.ld, the
# linker's own script for a shared library linked as ours is (asked of it
# with a probe link) with the listed functions (each compiled into a section
# of its own, .text.<symbol>) first in .text, group after group, and hidden
# symbols at the start of each group and at the end of the last:
# krz_code_common, krz_code_french, krz_code_english (each on a page
# boundary), krz_code_end. The
# library maps each group as a whole and the rest of its code page by page
# (frame/resources.cpp).
#
# Output: KRZ_CODE_ORDER_SCRIPT, the script's path, empty when the linker
# does not print its script (the code then keeps the order of the objects).

set(_krz_order_list "${CMAKE_SOURCE_DIR}/cmake/code_order.txt")
set(_krz_probe_dir "${CMAKE_BINARY_DIR}/code_order_probe")
set(KRZ_CODE_ORDER_SCRIPT "")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_krz_order_list}")

file(WRITE "${_krz_probe_dir}/probe.cpp" "int KrzProbe() { return 0; }\n")
set(_krz_probe_flags -shared -fPIC -Wl,--verbose)
if(KRZ_PACKED_RELOCATIONS)
  list(APPEND _krz_probe_flags -Wl,-z,pack-relative-relocs)
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${_krz_probe_flags} -o "${_krz_probe_dir}/probe.so"
  "${_krz_probe_dir}/probe.cpp"
  OUTPUT_VARIABLE _krz_probe_out ERROR_QUIET RESULT_VARIABLE _krz_probe_rc)

# The script stands between two rules of 50 '='.
set(_krz_rule "==================================================\n")
string(FIND "${_krz_probe_out}" "${_krz_rule}" _krz_from)
if(_krz_probe_rc EQUAL 0 AND _krz_from GREATER -1)
  string(LENGTH "${_krz_rule}" _krz_rule_length)
  math(EXPR _krz_from "${_krz_from} + ${_krz_rule_length}")
  string(SUBSTRING "${_krz_probe_out}" ${_krz_from} -1 _krz_script)
  string(FIND "${_krz_script}" "${_krz_rule}" _krz_to)
  string(SUBSTRING "${_krz_script}" 0 ${_krz_to} _krz_script)
  string(REGEX MATCH "\n[ ]*\\.text[ ]*:[ ]*\n[ ]*{\n" _krz_text "${_krz_script}")
endif()

if(_krz_text)
  file(STRINGS "${_krz_order_list}" _krz_order_lines)
  set(_krz_ordered "")
  foreach(_line IN LISTS _krz_order_lines)
    if(_line MATCHES "^#" OR _line STREQUAL "")
      continue()
    elseif(_line MATCHES "^\\[(common|french|english)\\]$")
      # Each group starts on a page of its own: a page shared by the end of
      # one group and the start of the next lies in one of their mappings
      # only, and running the other group's code there maps the pages
      # around it of a group the check does not run.
      string(APPEND _krz_ordered "    . = ALIGN(CONSTANT(COMMONPAGESIZE));\n")
      string(APPEND _krz_ordered "    HIDDEN(krz_code_${CMAKE_MATCH_1} = .);\n")
    elseif(_line MATCHES "^_GLOBAL__sub_I_")
      # Static initialisers run at load, from .text.startup.
      continue()
    else()
      string(APPEND _krz_ordered "    *(.text.${_line})\n")
    endif()
  endforeach()
  string(APPEND _krz_ordered "    HIDDEN(krz_code_end = .);\n")
  string(FIND "${_krz_script}" "${_krz_text}" _krz_at)
  string(LENGTH "${_krz_text}" _krz_text_length)
  math(EXPR _krz_at "${_krz_at} + ${_krz_text_length}")
  string(SUBSTRING "${_krz_script}" 0 ${_krz_at} _krz_head)
  string(SUBSTRING "${_krz_script}" ${_krz_at} -1 _krz_tail)
  set(KRZ_CODE_ORDER_SCRIPT "${CMAKE_BINARY_DIR}/code_order.ld")
  file(CONFIGURE OUTPUT "${KRZ_CODE_ORDER_SCRIPT}" CONTENT "${_krz_head}${_krz_ordered}${_krz_tail}")
else()
  message(STATUS "The linker did not print its script: the library's code keeps the order of its objects")
endif()
