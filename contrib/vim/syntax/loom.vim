" Vim syntax file
" Language:   argloom option description (.loom)
" Install:    copy (or add to 'runtimepath') the syntax, ftdetect and
"             ftplugin folders of contrib/vim.

if exists("b:current_syntax")
  finish
endif

" Statements that stand on their own.
syn keyword loomStatement package version purpose description usage versiontext args
syn keyword loomStatement section text defgroup defmode command
" The three ways to declare an option.
syn keyword loomOption option groupoption modeoption
" Properties of options, groups, modes and sections.
syn keyword loomProperty flag typestr details values default group groupdesc
syn keyword loomProperty mode modedesc sectiondesc dependon argoptional multiple hidden env
syn keyword loomProperty nosave decimal range aliases inputs separator negatable
" Argument types.
syn keyword loomType string int short long float double longdouble longlong enum
" Required or not (yes/no are synonyms), and the initial state of a flag.
syn keyword loomBoolean required optional yes no on off
" argloom also reads flagon and flagoff as flag on and flag off.
syn match loomProperty "\<flag\ze\%(on\|off\)\>"
syn match loomBoolean "\%(\<flag\)\@<=\%(on\|off\)\>"

" The short option letter: one character standing alone (- means none).
syn match loomShortOption "\%(^\|\s\)\@<=[A-Za-z0-9?-]\ze\%(\s\|$\)"

" Occurrence bounds of multiple: (2), (1-3), (2-), (-4), written without blanks.
syn match loomRange "(\d*-\=\d*)" contains=loomNumber
syn match loomNumber "\d\+" contained

syn match loomOperator "[=,]"

" Strings: a backslash before a double quote keeps the string open; a
" backslash followed only by blanks continues the string on the next line.
syn region loomString start=+"+ skip=+\\"+ end=+"+ contains=loomEscape,loomContinuation,@Spell
syn match loomEscape +\\\\n\|\\.+ contained
syn match loomContinuation +\\ *$+ contained

syn match loomComment "#.*$" contains=@Spell

hi def link loomStatement    Statement
hi def link loomOption       Keyword
hi def link loomProperty     Identifier
hi def link loomType         Type
hi def link loomBoolean      Boolean
hi def link loomShortOption  Character
hi def link loomRange        Delimiter
hi def link loomNumber       Number
hi def link loomOperator     Operator
hi def link loomString       String
hi def link loomEscape       SpecialChar
hi def link loomContinuation SpecialChar
hi def link loomComment      Comment

let b:current_syntax = "loom"
