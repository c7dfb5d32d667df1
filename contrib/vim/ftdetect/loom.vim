" argloom option descriptions
autocmd BufRead,BufNewFile *.loom setfiletype loom
