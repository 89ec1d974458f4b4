# The layers of src/, from the bottom up, and what each folder may include. Run as a build step
# (cmake -DSOURCE_DIR=<dir holding src/> [-DSTAMP=<file>] -P LayerCheck.cmake): an include of a
# folder that is not below (or beside, for the programs) fails the build with the file and the line.
#
#   cli, app        the programs: quintora-cli (with the draw server) and the window's main
#   ui              the main window, its pages and dialogs: the only folder with widgets
#   server          the draw server's HTTP side (the command line and the tests use it)
#   handover        ticket number, portal link, click scripts
#   check           the tip check, the history search, the historical analyses
#   tips            the tip sheet (model with undo), tip files
#   calc            calculation settings, number pool, candidate check, generation
#   stats           statistics and their chart data
#   draws           draw records, the draw file, update, import, the draw browser
#   core            formats, message catalogue, language files, settings declarations, links
#   platform        files, HTTP client, settings store, clock, own texts: the outside world
cmake_minimum_required(VERSION 3.25)
set(model platform core draws stats calc tips check handover)
set(allowed_platform platform)
set(allowed_core platform core)
set(allowed_draws platform core draws)
set(allowed_stats platform core draws stats)
set(allowed_calc platform core draws stats calc)
set(allowed_tips platform core draws stats calc tips)
set(allowed_check platform core draws stats calc tips check)
set(allowed_handover ${model})
set(allowed_server platform server)
set(allowed_ui ${model} ui)
set(allowed_app ${model} ui app)
set(allowed_cli ${model} server cli)
set(layers ${model} server ui app cli)

# Below the window no Qt Widgets or Qt Gui header: `<QtWidgets/...>`, `<QtGui/...>`, and with
# -DQT_HEADERS=<Qt's include folder> also a class header such as `<QWidget>` or `<QColor>`.
set(no_widgets ${model} server)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "LayerCheck.cmake: SOURCE_DIR is not set")
endif()
set(problems "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp"
         "${SOURCE_DIR}/src/${layer}/*.inc")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1" opener "${line}")
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\2" path "${line}")
            string(STRIP "${line}" line)
            # One way to name a file of the program: "folder/x.h", from src/.
            if(path MATCHES "(^|/)\\.\\.(/|$)")
                string(APPEND problems "  ${shown}: ${line} (no \"../\" in an include: name the file as \"folder/x.h\")\n")
                continue()
            endif()
            string(REGEX REPLACE "/.*$" "" folder "${path}")
            if(opener STREQUAL "<" AND path MATCHES "/" AND folder IN_LIST layers)
                string(APPEND problems "  ${shown}: ${line} (a file of the program is included as \"${path}\")\n")
                continue()
            endif()
            if(opener STREQUAL "\"" AND path MATCHES "/" AND folder IN_LIST layers
               AND NOT folder IN_LIST allowed_${layer})
                string(REPLACE ";" ", " below "${allowed_${layer}}")
                string(APPEND problems "  ${shown}: ${line} (${layer} may include only: ${below})\n")
                continue()
            endif()
            if(layer IN_LIST no_widgets AND opener STREQUAL "<")
                set(widgets FALSE)
                if(path MATCHES "^Qt(Widgets|Gui|OpenGL|OpenGLWidgets|Charts|PrintSupport|Multimedia)/")
                    set(widgets TRUE)
                elseif(QT_HEADERS AND NOT path MATCHES "/" AND NOT EXISTS "${QT_HEADERS}/QtCore/${path}")
                    foreach(module IN ITEMS QtWidgets QtGui QtCharts QtPrintSupport QtMultimedia)
                        if(EXISTS "${QT_HEADERS}/${module}/${path}")
                            set(widgets TRUE)
                        endif()
                    endforeach()
                endif()
                if(widgets)
                    string(APPEND problems "  ${shown}: ${line} (no Qt Widgets or Gui header below the window)\n")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${SOURCE_DIR}/src/${entry}" AND NOT entry IN_LIST layers)
        string(APPEND problems "  src/${entry}/: a folder that is no layer (add it to cmake/LayerCheck.cmake)\n")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "Includes that run against the layers:\n${problems}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
