	.file	"Credits.cpp"
	.text
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC0:
	.ascii	"Halvoria was made with the help of many.\nThank you to the d"
	.ascii	"esigner who drew\nthe dots, the rings and the tones,\nto the"
	.ascii	" programmer who set them moving,\nto the artist who gave eac"
	.ascii	"h screen its light,\nto the composer who tuned every tone,\n"
	.ascii	"to the translators of its seven tongues,\nt"
	.string	"o the testers who played every level,\nto the friends who listened to every idea,\nto the families who waited while we worked,\nto the makers of the tools we built it with,\nand to you, for letting the bursts meet.\nThank you all, from the bottom of our hearts."
	.section	.text.unlikely,"ax",@progbits
.LCOLDB1:
	.text
.LHOTB1:
	.p2align 4
	.globl	_Z11creditsTextB5cxx11v
	.type	_Z11creditsTextB5cxx11v, @function
_Z11creditsTextB5cxx11v:
.LFB1158:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1158
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	leaq	_ZZ11creditsTextB5cxx11vE4text(%rip), %rbx
	subq	$24, %rsp
	.cfi_def_cfa_offset 48
	movzbl	_ZGVZ11creditsTextB5cxx11vE4text(%rip), %eax
	testb	%al, %al
	je	.L13
.L9:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L13:
	.cfi_restore_state
	leaq	_ZGVZ11creditsTextB5cxx11vE4text(%rip), %rbp
	leaq	_ZZ11creditsTextB5cxx11vE4text(%rip), %rbx
	movq	%rbp, %rdi
	call	__cxa_guard_acquire@PLT
	testl	%eax, %eax
	je	.L9
	leaq	16(%rbx), %rax
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	movq	%rbx, %rdi
	movq	%rax, _ZZ11creditsTextB5cxx11vE4text(%rip)
	movq	$532, 8(%rsp)
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
.LEHE0:
	movq	8(%rsp), %rdx
	movq	.LC0(%rip), %rcx
	leaq	8(%rax), %rdi
	movq	%rax, _ZZ11creditsTextB5cxx11vE4text(%rip)
	andq	$-8, %rdi
	leaq	.LC0(%rip), %rsi
	movq	%rdx, 16+_ZZ11creditsTextB5cxx11vE4text(%rip)
	movq	%rcx, (%rax)
	movq	524+.LC0(%rip), %rcx
	movq	%rcx, 524(%rax)
	movq	%rax, %rcx
	subq	%rdi, %rcx
	subq	%rcx, %rsi
	addl	$532, %ecx
	shrl	$3, %ecx
	rep movsq
	movq	%rdx, 8+_ZZ11creditsTextB5cxx11vE4text(%rip)
	movq	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEED1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	movb	$0, (%rax,%rdx)
	leaq	__dso_handle(%rip), %rdx
	call	__cxa_atexit@PLT
	movq	%rbp, %rdi
	call	__cxa_guard_release@PLT
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	movq	%rbx, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
.L6:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L5
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA1158:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE1158-.LLSDACSB1158
.LLSDACSB1158:
	.uleb128 .LEHB0-.LFB1158
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L6-.LFB1158
	.uleb128 0
.LLSDACSE1158:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC1158
	.type	_Z11creditsTextB5cxx11v.cold, @function
_Z11creditsTextB5cxx11v.cold:
.LFSB1158:
.L5:
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -24
	.cfi_offset 6, -16
	movq	%rbp, %rdi
	call	__cxa_guard_abort@PLT
	movq	%rbx, %rdi
.LEHB1:
	call	_Unwind_Resume@PLT
.LEHE1:
	.cfi_endproc
.LFE1158:
	.section	.gcc_except_table
.LLSDAC1158:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC1158-.LLSDACSBC1158
.LLSDACSBC1158:
	.uleb128 .LEHB1-.LCOLDB1
	.uleb128 .LEHE1-.LEHB1
	.uleb128 0
	.uleb128 0
.LLSDACSEC1158:
	.section	.text.unlikely
	.text
	.size	_Z11creditsTextB5cxx11v, .-_Z11creditsTextB5cxx11v
	.section	.text.unlikely
	.size	_Z11creditsTextB5cxx11v.cold, .-_Z11creditsTextB5cxx11v.cold
.LCOLDE1:
	.text
.LHOTE1:
	.local	_ZGVZ11creditsTextB5cxx11vE4text
	.comm	_ZGVZ11creditsTextB5cxx11vE4text,8,8
	.local	_ZZ11creditsTextB5cxx11vE4text
	.comm	_ZZ11creditsTextB5cxx11vE4text,32,32
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
