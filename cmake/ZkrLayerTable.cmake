# The one table of the layers: for each folder of src/, the targets built from it, the folders
# it may depend on (headers it includes, targets it links), and how much Qt it may use. The
# include check (tests/layers/check_includes.cmake) and the link check (ZkrLayers.cmake) both
# read it. A folder may always use its own files.
#
#   zkr_layer(folder [TARGETS t...] [USES folder...] [QT none|gui|any] [NO_QT_TARGETS t...]
#             [PLANNED])
#
# QT none: no Qt header, no Qt link; gui: no QtWidgets or QtPrintSupport link; any: no limit.
# USES is direct for includes; a link may also reach what the used folders use in turn.
# PLANNED: a folder that may not exist yet.

set(ZKR_LAYERS "")
function(zkr_layer folder)
  cmake_parse_arguments(L "PLANNED" "QT" "TARGETS;USES;NO_QT_TARGETS" ${ARGN})
  if(NOT L_QT)
    set(L_QT any)
  endif()
  set(ZKR_LAYERS ${ZKR_LAYERS} ${folder} PARENT_SCOPE)
  set(ZKR_LAYER_${folder}_TARGETS ${L_TARGETS} PARENT_SCOPE)
  set(ZKR_LAYER_${folder}_USES ${L_USES} PARENT_SCOPE)
  set(ZKR_LAYER_${folder}_QT ${L_QT} PARENT_SCOPE)
  set(ZKR_LAYER_${folder}_NO_QT_TARGETS ${L_NO_QT_TARGETS} PARENT_SCOPE)
  set(ZKR_LAYER_${folder}_PLANNED ${L_PLANNED} PARENT_SCOPE)
endfunction()

# The core: what the editor and zkrtool share.
zkr_layer(core/base     TARGETS zkr_base       QT none)
zkr_layer(core/model    TARGETS zkr_model      QT none USES core/base)
zkr_layer(core/format   TARGETS zkr_format     QT none USES core/base core/model)
zkr_layer(core/analysis TARGETS zkr_analysis   QT none USES core/base core/model core/format)
zkr_layer(core/generate TARGETS zkr_generate   QT none USES core/base core/model core/format)
zkr_layer(core/render   TARGETS zkr_render zkr_geometry NO_QT_TARGETS zkr_geometry
                        QT gui USES core/base core/model core/analysis)
zkr_layer(core/writers  TARGETS zkr_file_output QT gui
                        USES core/base core/model core/format core/analysis core/render)
# The interfaces the upper layers talk through: plain C++ over the document.
zkr_layer(services      TARGETS zkr_services   QT none USES core/base core/model core/format)
# The controls depend on nothing of the program.
zkr_layer(controls      TARGETS zkr_menu ControlKit Ovalin Framil ControlLoader)
zkr_layer(view          TARGETS zkr_view
                        USES core/base core/model core/format core/render services controls)
zkr_layer(document      TARGETS zkr_document   USES core/base core/model core/format services)
zkr_layer(edit          TARGETS zkr_edit
                        USES core/base core/model core/format core/render services view controls)
zkr_layer(output        TARGETS zkr_output
                        USES core/base core/model core/format core/render core/writers services view)
# zkrtool links the core only.
zkr_layer(tools         TARGETS zkr_tool_commands zkrtool QT gui
                        USES core/base core/model core/format core/analysis core/generate
                             core/render core/writers)
# The shell wires every part; its targets link what they wire.
zkr_layer(app
  USES core/base core/model core/format core/analysis core/generate core/render core/writers
       services controls view document edit output)
