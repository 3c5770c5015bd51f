" Vim syntax file
" Language:	Algol 60: the reference representation that olpran reads, the
"		classic one ('begin', keywords between apostrophes) and the
"		publication one (UTF-8, keywords underlined with U+0332)
" Filenames:	*.alg *.a60
"
" In the reference and the free representations keywords are plain words; in
" the classic and the publication ones a plain word is an identifier.  Plain
" keywords are highlighted unless the file shows a keyword between apostrophes
" or an underlined letter.  To choose for every file, put in your vimrc
"	let g:algol60_plain_keywords = 1	(or 0)

if exists("b:current_syntax")
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syn case match
syn sync minlines=200

" The keywords by kind, in lower case.
let s:statements = ['begin', 'if', 'then', 'else', 'for', 'do', 'step', 'until', 'while', 'goto']
let s:types = ['integer', 'real', 'boolean', 'array', 'procedure', 'switch', 'label', 'string',
      \ 'own', 'value', 'code']
let s:constants = ['true', 'false']
" Operators that the classic and the publication representations write as words.
let s:operators = ['div', 'power', 'pow', 'less', 'notgreater', 'equal', 'notless', 'greater',
      \ 'notequal', 'equiv', 'impl', 'or', 'and', 'not', 'lt', 'le', 'eq', 'ge', 'gt', 'ne']

" An underlined letter, in either case.  The
" patterns of this file that hold one begin with \%#=1: Vim's backtracking
" engine finds a letter with its combining low line written as it is (not
" with \%u0332, and not after a character class), and tries the many
" alternatives far faster than its automaton.
let s:ul = nr2char(0x332)
let s:ul_letter = '\%(' . join(map(split('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ', '\zs'),
      \ 'v:val . s:ul'), '\|') . '\)'
if exists("g:algol60_plain_keywords")
  let s:plain = g:algol60_plain_keywords
else
  let s:plain = !search("'\\s*\\c\\%(begin\\|end\\|comment\\|real\\|integer\\|boolean\\|procedure\\)\\s*'", 'nw')
        \ && !search('\%#=1' . s:ul_letter, 'nw')
endif

" s:quoted: the pattern of a classic keyword: the word between apostrophes,
" in any case, with white space allowed anywhere inside ('go to').
function! s:quoted(word)
  let letters = map(split(a:word, '\zs'), 'v:val =~ "\\a" ? "[" . tolower(v:val) . toupper(v:val) . "]" : v:val')
  return "'\\s*" . join(letters, '\s*') . "\\s*'"
endfunction

" s:underlined: the pattern of publication keywords: each letter followed by
" U+0332, in any case, and no underlined letter after the word.
function! s:underlined(words)
  let alts = []
  for w in a:words
    call add(alts, join(map(split(w, '\zs'),
          \ 'v:val == " " ? " \\+" : "\\%(" . v:val . s:ul . "\\|" . toupper(v:val) . s:ul . "\\)"'), ''))
  endfor
  return '\%(' . join(alts, '\|') . '\)\%(' . s:ul_letter . '\)\@!'
endfunction

" s:words: the words of a kind between apostrophes and underlined.
function! s:words(group, list)
  exe 'syn match ' . a:group . ' ~\%#=1\%(' . join(map(copy(a:list), 's:quoted(v:val)'), '\|') . '\)~'
  exe 'syn match ' . a:group . ' ~\%#=1' . s:underlined(a:list) . '~'
endfunction

" Numbers: digits, a decimal point and the ten of the exponent part in each
" representation (# '10' ⏨ ₁₀ @).
syn match algolNumber /\<\d\+\%(\.\d\+\)\=/
syn match algolNumber /\.\d\+/
syn match algolNumber /\%(#\|⏨\|₁₀\|@\|'\s*1\s*0\s*'\)\%([+-]\|−\)\=\d\+/

syn match algolOperator /:=\|≔\|\*\*\|<=\|>=\|!=\|==\|->\|[-+*/%^<>=!&|]/
syn match algolOperator /[×÷↑≤≥≠¬∧∨⊃≡−]/
" The ASCII stand-ins of the publication representation.
syn match algolOperator /|[=^]\|_[:<>=~]/
syn match algolDelimiter /(\/\|\/)\|\.\.=\=\|\.=/

" An apostrophe word that is no keyword, and an underlined word that is none.
syn match algolError /'\s*\a[A-Za-z \t]*'/
exe 'syn match algolError ~\%#=1\%(' . s:ul_letter . '\)\+~'

if s:plain
  syn keyword algolStatement begin if then else for do step until while goto
  syn match algolStatement /\<go \{1,3}to\>/
  syn keyword algolType integer real Boolean boolean array procedure switch label string own value code
  syn keyword algolBoolean true false
endif
call s:words('algolStatement', s:statements + ['go to'])
call s:words('algolType', s:types)
call s:words('algolBoolean', s:constants)
call s:words('algolOperator', s:operators + ['/'])

" Strings: between double quotes, with backslash escapes; in the classic
" representation between a grave accent and an apostrophe, and in the
" publication one between ‘ and ’ or |< and |>, where each kind may hold
" strings of its own kind.  No string runs past the end of its line.
syn match algolEscape contained /\\./
syn region algolString start=/"/ skip=/\\./ end=/"/ end=/$/ contains=algolEscape
syn region algolString matchgroup=algolString start=/`/ skip=/\\./ end=/'/ end=/$/
      \ contains=algolEscape,algolGraveString
syn region algolString matchgroup=algolString start=/‘/ skip=/\\./ end=/’/ end=/$/
      \ contains=algolEscape,algolQuoteString
syn region algolString matchgroup=algolString start=/|</ skip=/\\./ end=/|>/ end=/$/
      \ contains=algolEscape,algolBarString
syn region algolGraveString contained matchgroup=algolString start=/`/ end=/'/ end=/$/
      \ contains=algolGraveString
syn region algolQuoteString contained matchgroup=algolString start=/‘/ end=/’/ end=/$/
      \ contains=algolQuoteString
syn region algolBarString contained matchgroup=algolString start=/|</ end=/|>/ end=/$/
      \ contains=algolBarString

" Comments: from the keyword comment to the next semicolon, and the words
" after end up to the next semicolon, end or else.
let s:comment = [s:quoted('comment'), s:underlined(['comment'])]
let s:end = [s:quoted('end'), s:underlined(['end'])]
let s:else = [s:quoted('else'), s:underlined(['else'])]
if s:plain
  call add(s:comment, '\<comment\>')
  call add(s:end, '\<end\>')
  call add(s:else, '\<else\>')
endif
exe 'syn region algolComment matchgroup=algolStatement start=~\%#=1\%(' . join(s:comment, '\|')
      \ . '\)~ matchgroup=NONE end=~;~ contains=algolTodo'
exe 'syn region algolEndComment matchgroup=algolStatement start=~\%#=1\%(' . join(s:end, '\|')
      \ . '\)~ end=~\%#=1\ze\%(;\|' . join(s:end + s:else, '\|') . '\)~ contains=algolTodo'
syn keyword algolTodo contained TODO FIXME XXX

hi def link algolStatement Statement
hi def link algolType Type
hi def link algolBoolean Boolean
hi def link algolOperator Operator
hi def link algolDelimiter Delimiter
hi def link algolNumber Number
hi def link algolString String
hi def link algolGraveString String
hi def link algolQuoteString String
hi def link algolBarString String
hi def link algolEscape SpecialChar
hi def link algolComment Comment
hi def link algolEndComment Comment
hi def link algolTodo Todo
hi def link algolError Error

delfunction s:quoted
delfunction s:underlined
delfunction s:words
let b:current_syntax = "algol60"
let &cpo = s:cpo_save
unlet s:cpo_save
