# SPDX-License-Identifier: GPL-3.0-or-later
# wem_gzip(INPUT OUTPUT): OUTPUT is INPUT compressed as Debian wants its documents and
# manual pages (gzip -9, no file name or time stamp inside), made by the default build.
function(wem_gzip input output)
    add_custom_command(OUTPUT ${output}
        COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${input} ${output}
        DEPENDS ${input} VERBATIM)
    get_filename_component(name ${output} NAME)
    add_custom_target(wem_gzip_${name} ALL DEPENDS ${output})
endfunction()
